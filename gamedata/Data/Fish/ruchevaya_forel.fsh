# Ручьевая форель (Salmo trutta fario)
system name:ruchevaya forel
name:Ручьевая форель
caught name:ручьевую форель
maximal weight:2500
minimal weight:100
maximal depth:250
minimal depth:20
favourite depth:bottom-45:center-55:top-60
filter:3
status:1
force:5
endurance:150
accuracy:9
day activity:88
night activity:25
price:8
rate:100
valuable weight:200
power:40
experience:3
exp rate:40
<!nsd
Червь:80:bio
Ручейник:85:bio
Кузнечик:90:bio
Муха:85:bio
Икра:95:bio
Короед:60:bio
blesna s:90:vertush
blesna m:70:vertush
vobler s:85:minnow
vobler m:70:minnow
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
!pr>
end!Version-1.5
