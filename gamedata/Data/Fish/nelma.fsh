# Нельма (Stenodus nelma)
system name:nelma
name:Нельма
caught name:нельму
maximal weight:20000
minimal weight:1500
maximal depth:1500
minimal depth:150
favourite depth:bottom-50:center-60:top-45
filter:3
status:1
force:9
endurance:600
accuracy:11
day activity:75
night activity:30
price:10
rate:1000
valuable weight:2000
power:85
experience:4
exp rate:150
<!nsd
живец:96:bio
Мормыш:60:bio
Червь:35:bio
blesna m:80:kolebl
blesna b:95:kolebl
blesna m:75:vertush
blesna b:85:vertush
vobler m:75:minnow
vobler b:90:minnow
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
!pr>
end!Version-1.5
