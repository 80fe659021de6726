# Голый осман (Diptychus maculatus)
system name:goliy osman
name:Голый осман
caught name:голого османа
maximal weight:2500
minimal weight:150
maximal depth:400
minimal depth:40
favourite depth:bottom-80:center-50:top-25
filter:3
status:0
force:5
endurance:140
accuracy:8
day activity:85
night activity:35
price:3
rate:100
valuable weight:250
power:35
experience:2
exp rate:40
<!nsd
Червь:95:bio
Кузнечик:85:bio
Ручейник:85:bio
Мормыш:80:bio
Икра:70:bio
blesna s:75:vertush
blesna m:70:vertush
nsd!>
<!bit
utop
rezkiy
!bit>
<!pr
!pr>
end!Version-1.5
