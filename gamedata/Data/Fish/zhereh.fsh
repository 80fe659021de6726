# Жерех (Leuciscus aspius)
system name:zhereh
name:Жерех
caught name:жереха
maximal weight:8000
minimal weight:400
maximal depth:600
minimal depth:60
favourite depth:bottom-15:center-40:top-90
filter:3
status:0
force:7
endurance:230
accuracy:8
day activity:90
night activity:5
price:3
rate:100
valuable weight:600
power:55
experience:2
exp rate:100
<!nsd
живец:85:bio
Кузнечик:60:bio
Муха:40:bio
blesna s:85:kolebl
blesna m:95:kolebl
blesna b:80:kolebl
blesna s:80:vertush
blesna m:85:vertush
vobler s:80:minnow
vobler m:90:minnow
vobler s:75:poverh
vobler m:85:poverh
nsd!>
<!bit
rezkiy
!bit>
<!pr
!pr>
end!Version-1.5
